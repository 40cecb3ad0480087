#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "face/engine/dense.h"

namespace quorva::face {

using NamedMatrices = std::map<std::string, DenseMatrix<double>>;

/// The real double-precision matrices of a level-5 MAT file, the caller's to keep. Throws if it is missing, cut short
/// or no such file.
NamedMatrices ReadMatFile(const std::filesystem::path& file);

/// The same for one of the application's resources, named without its extension.
NamedMatrices LoadMatResource(const std::string& name);

/// The matrix inside `matrices`, valid as long as they are. Throws if there is none of that name.
const DenseMatrix<double>& FindMatrix(const NamedMatrices& matrices, const std::string& name);

}  // namespace quorva::face
