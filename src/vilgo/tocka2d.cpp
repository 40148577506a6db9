#include "vilgo/tocka2d.h"
