#include "vilgo/krivulja.h"
