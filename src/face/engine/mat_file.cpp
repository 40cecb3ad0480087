#include "face/engine/mat_file.h"

#include <matio.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>

#include "platform/assets/resources.h"
#include "platform/base/shared_library.h"

namespace quorva::face {

namespace {

// The matrix reader is opened the first time that a face model is read, not linked: with HDF5 and its HTTP client it
// brings some twenty-five shared libraries, which a start-up without a face never uses, and every library loaded at
// start makes each later symbol lookup longer, the GL driver's included.
#define QUORVA_MATIO_FUNCTIONS(X) \
  X(Mat_Close)                    \
  X(Mat_GetVersion)               \
  X(Mat_Open)                     \
  X(Mat_VarFree)                  \
  X(Mat_VarReadNext)

struct MatLibrary {
  QUORVA_MATIO_FUNCTIONS(QUORVA_LIBRARY_POINTER)
};

/// Opens the library on the first call. Throws when it or one of its functions cannot be found, and the next call
/// tries again.
const MatLibrary& Lib() {
  static const MatLibrary library = [] {
    // The name of matio's release 1.5, whose functions these are. The handle stays open for the process.
    const SharedLibrary matio("libmatio.so.11", "matrix reader");
    MatLibrary loaded;
#define QUORVA_MATIO_FIND(function) matio.Find(loaded.function, #function);
    QUORVA_MATIO_FUNCTIONS(QUORVA_MATIO_FIND)
#undef QUORVA_MATIO_FIND
    return loaded;
  }();
  return library;
}

constexpr std::streamoff kHeaderSize = 128;

/// Counts the file's elements by their tags, because matio reads a file that is cut short without complaint.
int CountElements(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) Fail("{} cannot be opened", file.string());
  const std::streamoff size = in.tellg();

  std::array<char, 2> mark{};
  in.seekg(kHeaderSize - 2).read(mark.data(), 2);
  const bool isBigEndian = mark == std::array{'M', 'I'};
  if (!isBigEndian && mark != std::array{'I', 'M'}) Fail("{} is not a level-5 MAT file", file.string());

  int count = 0;
  for (std::streamoff at = kHeaderSize; at < size; ++count) {
    in.seekg(at + 4);
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(in.get() & 0xFF) << 8 * (isBigEndian ? 3 - i : i);
    at += 8 + static_cast<std::streamoff>(length);
    if (at > size) Fail("{} is cut short", file.string());
  }
  return count;
}

}  // namespace

NamedMatrices ReadMatFile(const std::filesystem::path& file) {
  const int count = CountElements(file);
  const MatLibrary& lib = Lib();
  const std::unique_ptr<mat_t, decltype(lib.Mat_Close)> mat(lib.Mat_Open(file.c_str(), MAT_ACC_RDONLY), lib.Mat_Close);
  if (!mat || lib.Mat_GetVersion(mat.get()) != MAT_FT_MAT5) Fail("{} is not a level-5 MAT file", file.string());

  NamedMatrices matrices;
  for (int i = 0; i < count; ++i) {
    const std::unique_ptr<matvar_t, decltype(lib.Mat_VarFree)> variable(lib.Mat_VarReadNext(mat.get()),
                                                                        lib.Mat_VarFree);
    if (!variable || !variable->name) Fail("{} is damaged", file.string());
    if (variable->class_type != MAT_C_DOUBLE || variable->isComplex || variable->rank != 2 || !variable->data) continue;
    const std::span values(static_cast<const double*>(variable->data), variable->nbytes / sizeof(double));
    matrices[variable->name] = {static_cast<int>(variable->dims[0]), static_cast<int>(variable->dims[1]), values};
  }
  return matrices;
}

NamedMatrices LoadMatResource(const std::string& name) { return ReadMatFile(Resources::Locate(name + ".mat")); }

const DenseMatrix<double>& FindMatrix(const NamedMatrices& matrices, const std::string& name) {
  const auto found = matrices.find(name);
  if (found == matrices.end()) Fail("the face model has no matrix \"{}\"", name);
  return found->second;
}

}  // namespace quorva::face
