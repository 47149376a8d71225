#pragma once
// The form runtime: forms, controls, control arrays, input, services.
#include "platform/ui/array.h"
#include "platform/ui/collate.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"
#include "platform/ui/object.h"
#include "platform/ui/services.h"
#include "platform/ui/types.h"
#include "platform/ui/web.h"
