#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "app/shared/components/dialogs/dialog_route.h"

// "GERAR ARQUIVO" of the registry and sales dialogs: takes the controller's work (whose own
// checks may refuse), runs it under "Gerando arquivo...", zips its files as `nomeZip` and hands
// the zip to the sharing step titled `titulo`. A delivered zip closes the dialog (saved to a
// folder: "Arquivo salvo com sucesso." with "ABRIR" on the page); a failure is shown and the
// dialog stays as it was, as it does when the operator delivers nothing.
QCoro::Task<> entregarArquivosPAFNFCe(QPointer<DialogRoute> dialogo, std::function<std::function<QStringList()>()> preparar,
                                      QString nomeZip, QString titulo);
