#include "vilgo/presek.h"
