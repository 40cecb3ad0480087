/*
 * Turns bytes or a whole file into a SHA-256 or MD5 digest through one OpenSSL context, which is
 * set up, fed and finished in that order. A file is fed piece by piece as it streams, so its size
 * does not decide the memory used.
 */
#include "platform/storage/digest.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/base/error.h"
#include "platform/storage/files.h"

namespace quorva {
namespace {

class Digest final {
 public:
  explicit Digest(const EVP_MD* algorithm) {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), algorithm, nullptr)) Fail("The digest is not available");
  }

  Digest& Add(ByteView bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
    return *this;
  }

  // Finishes the context, so it is called once and no Add may follow.
  std::string Hex() {
    uint8_t value[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), value, &size);
    std::string text;
    // Zero-padded to two digits: 0x0a gives "0a", so an MD5 is 32 characters long.
    for (const uint8_t byte : std::span(value, size)) text += fmt::format("{:02x}", byte);
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Sha256(ByteView bytes) { return Digest(EVP_sha256()).Add(bytes).Hex(); }

std::string Md5(ByteView bytes) { return Digest(EVP_md5()).Add(bytes).Hex(); }

std::string Md5OfFile(const std::filesystem::path& path) {
  Digest digest(EVP_md5());
  StreamFile(path, [&](ByteView piece) { digest.Add(piece); });
  return digest.Hex();
}

}  // namespace quorva
