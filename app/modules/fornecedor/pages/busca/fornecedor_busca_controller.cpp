/*
 * Feeds the supplier list: loads the records, sorts them by normalised trade name, filters them by
 * the words typed, and opens the form for a tap or the add button. Nothing waits for the form's
 * result here; the form reports its changes back through this controller's data-changed
 * notification.
 */
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_controller.h"

#include <QVariant>

#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace fornecedor_busca_controller {

// Tests one word of the search. For "sol 3333" it runs once per word, so the name may match the
// first and the phone the second.
bool combina(const FornecedorDto& fornecedor, const QString& palavra) {
    if (BuscaPorPalavras::normalizado(fornecedor.nomeFantasia).contains(palavra)) return true;
    if (BuscaPorPalavras::normalizado(fornecedor.razaoSocial).contains(palavra)) return true;
    const QString documento = StringExtension::removerMaskCpfCnpj(palavra).toLower();
    // A word such as "-" has nothing left without its mask, and every string contains the empty
    // one, so without the first check it would match every supplier. "529.982" becomes "529982"
    // and is found in 52998224725.
    if (!documento.isEmpty() && StringExtension::removerMaskCpfCnpj(fornecedor.cpfCnpj).toLower().contains(documento))
        return true;
    // Unlike the document, the phone is compared with its punctuation: "3333-4444" matches "(11)
    // 3333-4444".
    return !fornecedor.fone.isNull() && fornecedor.fone.toLower().contains(palavra);
}

}  // namespace fornecedor_busca_controller

FornecedorBuscaController::FornecedorBuscaController(std::shared_ptr<FornecedorService> service)
    : service_(std::move(service)) {}

QList<FornecedorDto> FornecedorBuscaController::fetch() {
    QList<FornecedorDto> fornecedores = service_->getAll();
    sort(fornecedores);
    return fornecedores;
}

QList<FornecedorDto> FornecedorBuscaController::where(const QList<FornecedorDto>& records, const QString& text) const {
    return BuscaPorPalavras::filtrar<FornecedorDto>(records, text, fornecedor_busca_controller::combina);
}

void FornecedorBuscaController::sort(QList<FornecedorDto>& records) const {
    IterableExtension::sortByKey(records, [](const FornecedorDto& f) { return BuscaPorPalavras::normalizado(f.nomeFantasia); });
}

void FornecedorBuscaController::onTap(const FornecedorDto& record) {
    // The "fornecedor" key and the FornecedorDto type must stay in step with the form's route
    // builder, which reads the record back.
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("fornecedor"), QVariant::fromValue(record)}});
}

void FornecedorBuscaController::addItem() { Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to()); }
