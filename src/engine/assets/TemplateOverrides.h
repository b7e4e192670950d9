#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateNode.h"

namespace engine {

// Applies the overrides of an embedding node to a copy of the embedded template's root node. A
// path that reaches a node embedding a further template is handed on to that node, to be applied
// when it is built. On a path that names no node, returns false with `error` saying which.
bool ApplyTemplateOverrides(TemplateNode& root, const std::vector<TemplateOverride>& overrides,
                            std::string& error);

}  // namespace engine
