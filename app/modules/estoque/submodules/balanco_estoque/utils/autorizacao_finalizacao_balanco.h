#pragma once

#include <QCoroTask>

class AppController;
class QWidget;

// Whether the logged-in operator may finish a stock count: one whose stock changes are
// guarded needs a supervisor's authorisation first, asked over `contexto`. A failure to read
// the permissions goes to the caller.
QCoro::Task<bool> autorizarFinalizacaoBalanco(AppController& app, QWidget* contexto);
