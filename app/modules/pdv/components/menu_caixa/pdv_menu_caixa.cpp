#include "app/modules/pdv/components/menu_caixa/pdv_menu_caixa.h"

#include <QPointer>
#include <QVariant>

#include "app/app_controller.h"
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"

QCoro::Task<> PdvMenuCaixa::show(QWidget* context, QPoint posicao, Partes partes) {
    QPointer<QWidget> tela(context);
    PdvController* c = partes.controller;
    if (!c || (partes.app && partes.app->operadorAtendente())) co_return;
    const bool habilitado = !c->venda()->alterada() && !c->isAtendimento();
    enum Entrada { sangria, suprimento, buscar, totais };
    const auto entrada = [habilitado](const QString& texto, Entrada e) {
        DefaultPopupMenuItem item = DefaultPopupMenuItem::text(texto, [e] { return QVariant(int(e)); });
        item.enabled = habilitado;
        return item;
    };
    // Named before it is awaited: GCC 12 cannot keep a braced list alive across the suspension.
    QList<DefaultPopupMenuItem> entradas;
    entradas << entrada(QStringLiteral("Sangria"), sangria) << entrada(QStringLiteral("Suprimento"), suprimento)
             << entrada(QStringLiteral("Buscar sangrias/suprimentos"), buscar)
             << entrada(QStringLiteral("Totais em caixa"), totais);
    QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(context, std::move(entradas), posicao);
    const std::optional<QVariant> escolha = co_await std::move(menu);
    if (!escolha || !tela) co_return;
    // Each operation is named before it is awaited (GCC 12 destroys an awaited call's
    // arguments twice).
    QCoro::Task<> operacao;
    switch (static_cast<Entrada>(escolha->toInt())) {
    case sangria: operacao = sangriaSuprimento(tela, SangriaSuprimentoType::Sangria, std::move(partes)); break;
    case suprimento: operacao = sangriaSuprimento(tela, SangriaSuprimentoType::Suprimento, std::move(partes)); break;
    case buscar: operacao = buscarSangriasSuprimentos(); break;
    case totais: operacao = totaisEmCaixa(c); break;
    }
    co_await std::move(operacao);
}

QCoro::Task<> PdvMenuCaixa::sangriaSuprimento(QWidget* context, SangriaSuprimentoType tipo, Partes partes) {
    PdvController& c = *partes.controller;
    c.validarCaixaAberto();
    const std::unique_ptr<FechamentoCaixaStore> caixa = c.getCaixa();
    const double disponivel = caixa ? caixa->valorEmCaixaDinheiro() : 0;
    SangriaSuprimentoDialog::Servicos servicos =
        SangriaSuprimentoDialog::Servicos::doPdv(c, std::move(partes.comprovantes), partes.app);
    QCoro::Task<> dialogo = SangriaSuprimentoDialog::show(context, tipo, disponivel, std::move(servicos));
    co_await std::move(dialogo);
}

QCoro::Task<> PdvMenuCaixa::totaisEmCaixa(PdvController* controller) {
    QPointer<PdvController> c(controller);
    const QVariantMap argumentos{{QStringLiteral("read_only"), false},
                                 {QStringLiteral("id_dispositivo"), BaseCentralizadaState::idDispositivo()}};
    const RouteResult pagina =
        Modular::instance().pushNamed(QStringLiteral("/pdv/fechamento_caixa/totais_caixa_dispositivos"), argumentos);
    co_await pagina;
    if (c) c->verificarCaixaAberto();
}

QCoro::Task<> PdvMenuCaixa::buscarSangriasSuprimentos() {
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/pdv/buscar/buscar_sangrias_suprimentos"));
    co_await pagina;
}
