// Every reader of the reference data folder: pure functions from a full path to the values.
#pragma once

#include "data/constellation_files.h"
#include "data/font_file.h"
#include "data/help_text_file.h"
#include "data/image_strips.h"
#include "data/lm_area_files.h"
#include "data/milky_way_files.h"
#include "data/site_list_file.h"
#include "data/star_files.h"
