#pragma once

namespace spruce::RubmaskAsset {

/// Whether the brush rubs a layer off or paints it on.
enum class ScratchMode { Erase, Restore };

}  // namespace spruce::RubmaskAsset
