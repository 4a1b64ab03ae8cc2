#pragma once

#include <QtGlobal>
#include <functional>

class DatabaseExecutor;

// Runs read(i, db) for each i below `leituras` at once, each on a read-only connection of its
// own (SQFLiteHelper::getDbsLeitura), the first on the calling thread: the counter's shared
// connection is never held by them. Each sees the database as of the start of its own read.
// What a read throws propagates once every read has ended.
void lerAoMesmoTempo(qsizetype leituras, const std::function<void(qsizetype, DatabaseExecutor&)>& read);
