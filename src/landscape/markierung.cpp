// The one marker object.
#include "landscape/markierung.h"

MARKIERUNG* markierung = nullptr;
