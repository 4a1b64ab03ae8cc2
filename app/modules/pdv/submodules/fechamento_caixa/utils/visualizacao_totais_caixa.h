#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

class AppController;
class QWidget;

// The eye button of the cash screens. Masking again needs nothing; unmasking first checks the
// logged-in operator (reloading the permissions) and, when refused, asks an authorised
// operator with "Usuário sem permissão para visualizar totais." and `textoPermissao` for the
// log. `alternar` flips the mask only once allowed; any other failure is shown.
namespace VisualizacaoTotaisCaixa {

QCoro::Task<> validaPermissaoUsuarioVerTotais(QWidget* context, AppController* app, bool oculto,
                                               QString textoPermissao, std::function<void()> alternar);

}  // namespace VisualizacaoTotaisCaixa
