/*
 * Loads the drivers, then searches and orders them in memory. `fetch` reads the driver-app flag
 * before the drivers and sorts what it got; `where` filters the list it is given and keeps its
 * order. A tap or an addition opens the registration route and hands on the list's own `rovix`
 * argument.
 */
#include "app/modules/entregador/pages/busca/entregador_busca_controller.h"

#include <QVariant>

#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace entregador_busca_controller {

QString folded(const QString& text) { return removerAcentos(text).toLower(); }
QString letrasEDigitos(const QString& text) { return StringExtension::removerMaskCpfCnpj(text); }

bool porNome(const EntregadorConfigDto& e, const QString& palavra) { return folded(e.nome).contains(palavra.toLower()); }
// The mask is removed on both sides, so `123.456` is searched as `123456` and finds `12345678909`.
// The emptiness check is needed because any string contains the empty one: without it, `-` would
// match each driver with a document.
bool porCpfCnpj(const EntregadorConfigDto& e, const QString& palavra) {
    const QString buscado = letrasEDigitos(palavra);
    return !buscado.isEmpty() && !e.cpfCnpj.isNull() && letrasEDigitos(e.cpfCnpj).contains(buscado);
}
// The phone keeps its mask in the comparison: `99876-5432` finds `(14) 99876-5432`, but the same
// digits without the hyphen do not.
bool porFone(const EntregadorConfigDto& e, const QString& palavra) {
    return !e.fone.isNull() && e.fone.toLower().contains(palavra.toLower());
}

}  // namespace entregador_busca_controller

EntregadorBuscaController::EntregadorBuscaController(std::shared_ptr<IEntregadorService> service,
                                                     std::shared_ptr<IRovixService> rovix)
    : service_(std::move(service)), rovix_(std::move(rovix)) {}

QList<EntregadorConfigDto> EntregadorBuscaController::fetch() {
    const std::optional<RovixDto> config = rovix_->get();
    // No stored settings count as the app being off.
    rovixHabilitado_ = config && config->rovixHabilitado;
    QList<EntregadorConfigDto> entregadores = service_->getAll();
    sort(entregadores);
    return entregadores;
}

QList<EntregadorConfigDto> EntregadorBuscaController::where(const QList<EntregadorConfigDto>& records,
                                                            const QString& text) const {
    using namespace entregador_busca_controller;
    if (text.trimmed().isEmpty()) return records;
    // Accents are taken from the typed text here because `porNome` takes them only from the
    // driver's name: a typed `João` must become `Joao` to match.
    const QStringList palavras = removerAcentos(text).split(u' ');
    QList<EntregadorConfigDto> encontrados;
    for (const EntregadorConfigDto& e : records) {
        bool todas = true;
        for (const QString& palavra : palavras) {
            // Two spaces in a row produce an empty word, which must not decide the match.
            if (palavra.trimmed().isEmpty()) continue;
            if (!porNome(e, palavra) && !porCpfCnpj(e, palavra) && !porFone(e, palavra)) {
                todas = false;
                break;
            }
        }
        if (todas) encontrados << e;
    }
    return encontrados;
}

// Folding makes `Álvaro` sort as `alvaro`, before `Ana`; by raw character codes it would come
// after `bruno`.
void EntregadorBuscaController::sort(QList<EntregadorConfigDto>& records) const {
    IterableExtension::sortByKey(records, [](const EntregadorConfigDto& e) { return entregador_busca_controller::folded(e.nome); });
}

void EntregadorBuscaController::onTap(const EntregadorConfigDto& record) {
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("dto"), QVariant::fromValue(record)},
                                   {QStringLiteral("podeDeletar"), true},
                                   {QStringLiteral("rovix"), rovixArgumento_}});
}

void EntregadorBuscaController::addItem() {
    Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to(), {{QStringLiteral("rovix"), rovixArgumento_}});
}
