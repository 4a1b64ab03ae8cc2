#pragma once

#include <QCoroTask>
#include <QString>

class AppController;
class QWidget;

// Stock quantities and sale prices change only for an operator free of the restriction on
// them (an administrator, or a role without it; the permissions are read again), or once a
// supervisor authorises the change, asked with `mensagem` (why), `textoPermissao` (the
// authorisation log's line) and `detalhes` (what changes, when there is more to show). True
// when the change may go on.
namespace AutorizacaoAlteracaoEstoque {

QCoro::Task<bool> autorizar(QWidget* context, AppController& app, QString mensagem, QString textoPermissao,
                           QString detalhes = QString());

}  // namespace AutorizacaoAlteracaoEstoque
