#pragma once

#include <QCoroTask>
#include <QString>

class AutoUpdatePlugin;
class QWidget;

// "Atualização disponível": asks whether to update to the version offered, with the way to the
// history of versions (opened over the dialog, which stays). Shared by the settings menu and
// the home screen.
namespace AtualizacaoDisponivelDialog {

// True only for "ATUALIZAR"; false when closed any other way.
QCoro::Task<bool> show(QWidget* context, QString versao);

// Downloads the installer under the progress dialog, which closes afterwards whatever the
// end. Where a platform keeps the checked installer, where it was saved is told in a
// success dialog, awaited; a failure is passed on for the caller to show.
QCoro::Task<> baixar(QWidget* context, AutoUpdatePlugin& autoUpdate);

}  // namespace AtualizacaoDisponivelDialog
