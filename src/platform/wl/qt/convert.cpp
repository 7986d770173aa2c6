#include "platform/wl/qt/convert.h"
