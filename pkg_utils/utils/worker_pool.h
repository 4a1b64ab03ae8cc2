#pragma once

class QThreadPool;

// The threads the application's own long work runs on (OffUiThread, QtConcurrent::run).
//
// Never Qt's global pool: the raster paint engine splits large fills over that pool and blocks
// the user-interface thread until they end, while many of our workers block on the
// user-interface thread themselves (a step run there, a dialog awaited there). With every
// global thread taken by such a worker (two, on a two-core machine) the window froze for good.
// Its threads are many more than the cores, since most of our work waits (on a disk, the
// network or the operator) rather than computes.
QThreadPool* workerPool();

// The threads for short work that only computes (a photo decoded for a thumbnail), as many as
// the cores. Such work never queues behind workerPool()'s, whose threads may all be waiting on
// the network, a disk or the user-interface thread while the operator waits for the picture.
QThreadPool* computePool();
