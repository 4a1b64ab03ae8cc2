/*
 * Shows a one-step guided tour over the product page, pointing at the automatic registration
 * button, until the settings record it as seen. An event filter waits for the page's first Show
 * event and starts a delay, after which `mostrar` decides whether the tour is due. The overlay's
 * callback leads to `marcarVisto`, which saves the flag that `mostrar` checks.
 */
#include "app/modules/produto/cadastro/components/produto_cadastro_tour.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/shared/components/tour/tour_guiado_overlay.h"

ProdutoCadastroTour::ProdutoCadastroTour(QWidget* pagina, AppController& app) : QObject(pagina), pagina_(pagina), app_(app) {
    pagina_->installEventFilter(this);
}

bool ProdutoCadastroTour::eventFilter(QObject* watched, QEvent* event) {
    // `agendado_` is never reset here, so hiding and showing the page again does not start a
    // second timer.
    if (watched == pagina_ && event->type() == QEvent::Show && !agendado_) {
        agendado_ = true;
        // With `this` as context, the timer's call is dropped if the page, and this child object
        // with it, is destroyed during the delay.
        QTimer::singleShot(kAtrasoMs, this, [this] { mostrar(); });
    }
    return QObject::eventFilter(watched, event);
}

namespace produto_cadastro_tour {

// The settings, none when they cannot be read: the tour is no reason to stop the form.
std::optional<AppConfigDto> lerSettings(const AppController& app) {
    try {
        const ConfigurationManager* config = app.config();
        // A missing manager gives the same empty result as a failed read, and both callers then do
        // nothing.
        return config ? config->appConfig() : std::nullopt;
    } catch (const std::exception& e) {
        qWarning() << "Product form tour: the settings could not be read:" << e.what();
        return std::nullopt;
    }
}

}  // namespace produto_cadastro_tour

bool ProdutoCadastroTour::mostrar() {
    // One overlay at a time: a call made while one is up returns false.
    if (overlay_) return false;
    const std::optional<AppConfigDto> settings = produto_cadastro_tour::lerSettings(app_);
    if (!settings || settings->tutorialCadastroAutomaticoProduto) return false;
    QWidget* botao = pagina_->findChild<QWidget*>(QString::fromLatin1(kChaveBotao));
    // The overlay needs a visible target, so nothing is shown or recorded as seen when the button
    // is absent or hidden.
    if (!botao || !botao->isVisible()) return false;
    overlay_ = new TourGuiadoOverlay(
        pagina_,
        {{QStringLiteral("Botão - Cadastro automático produto"), botao, QStringLiteral("Cadastre seus produtos automaticamente"),
          QStringLiteral("O cadastro automático de produtos consulta nosso servidor online com milhares de produtos e lhe ajuda "
                         "a cadastrá-los com dados como descrição, tributação e foto.")}},
        [this] { marcarVisto(); });
    return true;
}

void ProdutoCadastroTour::aoSair() {
    if (overlay_) overlay_->terminar();
}

void ProdutoCadastroTour::marcarVisto() {
    // The settings are read again, not kept from `mostrar`, because the whole object is written
    // back and an older copy would overwrite anything saved while the tour was open.
    std::optional<AppConfigDto> settings = produto_cadastro_tour::lerSettings(app_);
    if (!settings) return;
    settings->tutorialCadastroAutomaticoProduto = true;
    try {
        app_.updateConfig(*settings);
    } catch (const std::exception& e) {
        // Only the tour shows again next time.
        qWarning() << "Product form tour: the settings were not saved:" << e.what();
    }
}
