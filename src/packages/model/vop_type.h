#pragma once

#include "platform/base/enum.h"

namespace quorva::packages {

/// The type numbers of package objects. They travel in product records and descriptors, so they never change.
QUORVA_ENUM(VOPType, None = 0, Content = 1000, Scene = 1004, Avatar = 1005, ScriptableObject = 1006,
            QuorvaARAnimal = 1007, Texture = 1014, Material = 1015, Animator = 1050, AnimationClip = 1051, Audio = 1052,
            MetaData = 2000, Assembly = 2001, Video = 2002, TextureRaw = 2003, Descriptor_AR = 2004,
            Descriptor_Location = 2005, Descriptor_Beacon = 2006, Descriptor_Avatar = 2007, Miscellaneous = 2008);

}  // namespace quorva::packages
