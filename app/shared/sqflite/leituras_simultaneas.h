#pragma once

#include <QtGlobal>
#include <functional>

class DatabaseExecutor;

// Runs fazer(i) for each i below `partes` at once, the first on the calling thread and each
// other on a thread of its own. What a part throws propagates once every part has ended. When
// the system refuses a thread, the parts already started are waited for and an AppException
// tells the operator; no part runs on the calling thread then.
void aoMesmoTempo(qsizetype partes, const std::function<void(qsizetype)>& fazer);

// Runs read(i, db) for each i below `leituras` at once (aoMesmoTempo), each on a read-only
// connection of its own (SQFLiteHelper::getDbsLeitura): the counter's shared connection is
// never held by them. Each sees the database as of the start of its own read.
void lerAoMesmoTempo(qsizetype leituras, const std::function<void(qsizetype, DatabaseExecutor&)>& read);
