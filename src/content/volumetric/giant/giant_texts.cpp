/*
 * Builds a resource path from a table name and parses the text there into rows. The host is asked
 * for its language on each giant read, so no choice is remembered between calls.
 */
#include "content/volumetric/giant/giant_texts.h"

#include "core/bus/message_customer.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"

namespace quorva::giant {

std::vector<core::CSVReader::Row> GetstringData::Read(const std::string& path) {
  return core::CSVReader::ReadText(Resources::Require<TextAsset>(path)->Text());
}

std::vector<core::CSVReader::Row> GetstringData::Get_GiantText(const std::string& name) {
  using Bus = core::MessageCustomer_Base;
  const bool korean = Bus::SendUniqueEventMessage<std::string>(core::C_Native::Req_U_SystemLanguage) == "kr";
  // A reply of "en" and the name "Cat" give "GiantText/English/Cat".
  return Read(std::string("GiantText/") + (korean ? "" : "English/") + name);
}

std::vector<core::CSVReader::Row> GetstringData::Get_MiniAnimalText(const std::string& name) {
  return Read("MiniAnimal/" + name);
}

}  // namespace quorva::giant
