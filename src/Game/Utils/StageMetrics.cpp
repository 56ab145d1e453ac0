/*
 * Copies a device profile into the shared statics, so it must run before anything is laid out from
 * them.
 */
#include "Game/Utils/StageMetrics.h"

namespace zorvanek {

void StageMetrics::setMetrics(const DeviceProfile& profile, int pixelsPerInch)
{
    // The cast drops any fraction, while the centre and the tenths below keep it.
    stageWidth = static_cast<int>(profile.stageSize.x);
    stageHeight = static_cast<int>(profile.stageSize.y);
    stageCenter = profile.stageSize / 2;
    wTenPercent = profile.stageSize.x / 10;
    hTenPercent = profile.stageSize.y / 10;
    scaleFactor = profile.scaleFactor;
    HD_Multiplyer = profile.hdMultiplyer;
    device = profile.device;
    deviceFamily = profile.family();
    sPixelsPerInch = pixelsPerInch;
}

}  // namespace zorvanek
