#pragma once

// The PDF operations engine: stateless operations on files and documents.
#include "Assembly.h"
#include "Compress.h"
#include "Convert.h"
#include "Core.h"
#include "Find.h"
#include "Leftovers.h"
#include "OpError.h"
#include "Render.h"
#include "Watermark.h"
