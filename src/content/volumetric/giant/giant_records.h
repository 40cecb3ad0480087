#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/vop_data_property.h"

namespace quorva::giant {

QUORVA_ENUM(Elanguage, kr, en);

/// One character of the giant: what it says for each motion (0 arrival, 1 idle, 2 to 6 the tap motions).
struct PersonaData {
  std::string m_PersonaID;
  std::vector<std::string> m_GiantAnimalMent = std::vector<std::string>(6);

  QUORVA_DESCRIBE(PersonaData, void, Fields(m_PersonaID, m_GiantAnimalMent));
};

/// The personas of one language.
struct GiantARPersona {
  Elanguage m_language = Elanguage::kr;
  std::string m_giantID;
  std::vector<PersonaData> m_PersonaData;

  Elanguage Language() const { return m_language; }
  const std::string& GiantID() const { return m_giantID; }
  int PersonaCount() const { return static_cast<int>(m_PersonaData.size()); }

  /// An index beyond the personas or the ments falls back to the first, with an error in the log. Nothing when
  /// there is no persona, or the persona has no ment.
  std::optional<std::string> Get_PersonaMent(int _persona, int _motion) const;
  /// Nothing for -1 or beyond the personas.
  std::optional<std::string> Get_CurrentPersonaId(int _persona) const;

  QUORVA_DESCRIBE(GiantARPersona, void, Fields(m_language, m_giantID, m_PersonaData));
};

/// How the giant's video is cut into motions, and how close the user may come.
struct GiantARMotionFrameInfo {
  std::string m_GiantArId;           ///< "CAT" picks the cat's caution text, anything else the dragon's.
  std::vector<float> m_MotionFrame;  ///< Cumulative end marks of the segments, in any one unit.
  float m_SpawnDistance = 0;         ///< Metres beyond the aimed point.
  float m_MaxDistance = 0;           ///< Outer edge of the caution band, metres.
  float m_MinDistance = 0;           ///< At or below it, the giant goes.
  float m_GiantDefaultScale = 1;
  float m_GiantMaxScale = 1;

  const std::string& GiantArId() const { return m_GiantArId; }
  const std::vector<float>& MotionFrame() const { return m_MotionFrame; }
  float SpawnDistance() const { return m_SpawnDistance; }
  float MaxDistance() const { return m_MaxDistance; }
  float MinDistance() const { return m_MinDistance; }
  float GiantDefaultScale() const { return m_GiantDefaultScale; }
  float GiantMaxScale() const { return m_GiantMaxScale; }

  /// The marks as fractions of the whole video, the last 1. Nothing for fewer than two marks, or a last mark that
  /// is not above 0: no segment could be told from the next.
  std::optional<std::vector<float>> Fractions() const;

  QUORVA_DESCRIBE(GiantARMotionFrameInfo, void,
                  Fields(m_GiantArId, m_MotionFrame, m_SpawnDistance, m_MaxDistance, m_MinDistance, m_GiantDefaultScale,
                         m_GiantMaxScale));
};

/// The package object "Frame".
class GiantARFrameProperty final : public core::VOPDataProperty<GiantARMotionFrameInfo> {
  QUORVA_DESCRIBE(GiantARFrameProperty, VOPDataProperty);
};

/// The package object "Persona": one record for each language.
class GiantARMentProperty final : public core::VOPDataProperty<std::vector<GiantARPersona>> {
  QUORVA_DESCRIBE(GiantARMentProperty, VOPDataProperty);
};

/// A persona set kept as an asset of its own, authored as a data file; `AssetRef`s share it.
class HQARPersona final : public Asset {
 public:
  std::optional<std::string> Get_PersonaMent(int _persona, int _motion) const {
    return AsPersona().Get_PersonaMent(_persona, _motion);
  }
  std::optional<std::string> Get_CurrentPersonaId(int _persona) const {
    return AsPersona().Get_CurrentPersonaId(_persona);
  }

  Elanguage m_language = Elanguage::kr;
  std::string m_giantID;
  std::vector<PersonaData> m_PersonaData;

 private:
  GiantARPersona AsPersona() const { return {m_language, m_giantID, m_PersonaData}; }

  QUORVA_DESCRIBE(HQARPersona, Asset, Fields(m_language, m_giantID, m_PersonaData));
};

/// Motion marks of the two giants, kept as an asset, authored as a data file; `AssetRef`s share it.
class HQARVideoFrame final : public Asset {
 public:
  /// The cat's for "CAT", the dragon's for any other id.
  const std::vector<float>& Get_VideoFrameData(const std::string& _giantId) const {
    return _giantId == "CAT" ? CAT_MotionFrames : DRA_MotionFrames;
  }

  std::vector<AssetRef<Template>> m_LocalVideos;
  std::vector<float> CAT_MotionFrames;
  std::vector<float> DRA_MotionFrames;

 private:
  QUORVA_DESCRIBE(HQARVideoFrame, Asset, Fields(m_LocalVideos, CAT_MotionFrames, DRA_MotionFrames));
};

}  // namespace quorva::giant
