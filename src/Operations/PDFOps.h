#pragma once

// The PDF operations engine: stateless operations on files and documents.
#include "Assembly.h"
#include "BlackOut.h"
#include "Compress.h"
#include "Convert.h"
#include "Files.h"
#include "Find.h"
#include "Flatten.h"
#include "Leftovers.h"
#include "OpError.h"
#include "Render.h"
#include "Watermark.h"
