#pragma once

#include "Server/Api/Call.h"

namespace zorvanek::server {

/// GET /v1/records/TYPE/ID
Outcome loadRecord(const Call& call);

/// PUT /v1/records/TYPE/ID
Outcome saveRecord(const Call& call);

/// DELETE /v1/records/TYPE/ID
Outcome deleteRecord(const Call& call);

/// GET /v1/records/TYPE?property=P&equals=V&limit=N
Outcome queryRecords(const Call& call);

}  // namespace zorvanek::server
