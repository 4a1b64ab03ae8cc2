#include "app/modules/administrativo/operadores/pages/operador_busca_page.h"

namespace operador_busca_page {

DefaultListItem<OperadorDto> item(const OperadorDto& operador) {
    DefaultListTile tile{operador.nome, EnumFuncaoOperadorExtension::descricao(operador.funcao)};
    tile.avatar = operador.nome.left(1).toUpper();
    if (operador.logado) tile.badge = QStringLiteral("Logado");
    return {tile, operador, OperadorBuscaPage::chave(operador)};
}

}  // namespace operador_busca_page

OperadorBuscaPage::OperadorBuscaPage(std::shared_ptr<OperadorBuscaController> controller, bool selecionar,
                                     QWidget* parent)
    : DefaultList<OperadorDto>(std::move(controller), operador_busca_page::item, selecionar, QStringLiteral("Usuários"),
                               {}, parent) {
    setObjectName(QStringLiteral("OperadorBuscaPage"));
}
