/*
 * Shows suppliers in the shared list component, handing it a function that turns each record into
 * a row and the flag that decides what a tap does.
 */
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_page.h"

#include "pkg_utils/extensions/string_extension.h"

namespace fornecedor_busca_page {

DefaultListItem<FornecedorDto> item(const FornecedorDto& fornecedor) {
    DefaultListTile tile{.title = fornecedor.nomeFantasia, .subtitle = StringExtension::formatCpfCnpj(fornecedor.cpfCnpj)};
    // The avatar is the trade name's first letter, "S" for "Sol Atacado"; an empty name simply
    // gives an empty avatar.
    tile.avatar = fornecedor.nomeFantasia.left(1).toUpper();
    return {tile, fornecedor, FornecedorBuscaPage::chave(fornecedor)};
}

}  // namespace fornecedor_busca_page

FornecedorBuscaPage::FornecedorBuscaPage(std::shared_ptr<FornecedorBuscaController> controller, bool selecionar,
                                         QWidget* parent)
    : DefaultList<FornecedorDto>(std::move(controller), fornecedor_busca_page::item, selecionar,
                                 QStringLiteral("Fornecedores"), {}, parent) {
    // Pages are looked up by this object name.
    setObjectName(QStringLiteral("FornecedorBuscaPage"));
}
