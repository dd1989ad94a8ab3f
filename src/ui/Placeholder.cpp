#include "platform/Log.hpp"
