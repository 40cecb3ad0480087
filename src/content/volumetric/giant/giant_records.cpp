/*
 * Looks up a persona's lines and turns motion marks into fractions, returning nothing where the
 * data cannot give an answer.
 */
#include "content/volumetric/giant/giant_records.h"

#include "core/logging/dev_tool.h"

namespace quorva::giant {

std::optional<std::string> GiantARPersona::Get_PersonaMent(int _persona, int _motion) const {
  if (m_PersonaData.empty()) return std::nullopt;
  if (_persona < 0 || _persona >= PersonaCount()) {
    LogError("[GiantAR - Persona] Persona Index Error");
    _persona = 0;
  }
  // An empty set has already returned above, so index 0 is valid after the fallback.
  const std::vector<std::string>& ments = m_PersonaData[_persona].m_GiantAnimalMent;
  if (ments.empty()) return std::nullopt;
  if (_motion < 0 || _motion >= static_cast<int>(ments.size())) {
    LogError("[GiantAR - Persona] Motion Index Error");
    _motion = 0;
  }
  return ments[_motion];
}

std::optional<std::string> GiantARPersona::Get_CurrentPersonaId(int _persona) const {
  if (_persona < 0 || _persona >= PersonaCount()) {
    LogError("[GiantAR - Persona] Persona Index Error");
    // An id has no fallback, unlike a ment: the first persona's id would pass for the one asked
    // for.
    return std::nullopt;
  }
  return m_PersonaData[_persona].m_PersonaID;
}

std::optional<std::vector<float>> GiantARMotionFrameInfo::Fractions() const {
  // The negated comparison also rejects a NaN last mark. Marks 2, 5 and 10 give 0.2, 0.5 and 1.
  if (m_MotionFrame.size() < 2 || !(m_MotionFrame.back() > 0)) return std::nullopt;
  std::vector<float> fractions;
  for (const float mark : m_MotionFrame) fractions.push_back(mark / m_MotionFrame.back());
  return fractions;
}

}  // namespace quorva::giant
