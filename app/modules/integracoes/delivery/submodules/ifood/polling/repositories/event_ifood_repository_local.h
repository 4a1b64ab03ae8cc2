#pragma once

#include <QDateTime>

class Batch;
class DatabaseExecutor;

// Marketplace order events and order snapshots kept on the polling device.
class EventIFoodRepositoryLocal {
public:
    static void create(Batch& batch);
    // Deletes the events created more than 30 days before `agora`.
    static void deleteOldestsEventsIFood(DatabaseExecutor& db, const QDateTime& agora);
};
