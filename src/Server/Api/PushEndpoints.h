#pragma once

#include "Server/Api/Call.h"

namespace zorvanek::server {

/// POST /v1/push
Outcome sendPush(const Call& call);

/// GET /v1/push/TOKEN
Outcome collectPushes(const Call& call);

}  // namespace zorvanek::server
