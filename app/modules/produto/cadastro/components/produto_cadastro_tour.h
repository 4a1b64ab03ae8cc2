#pragma once

#include <QObject>
#include <QPointer>

#include "app/shared/components/tour/tour_guiado_overlay.h"

class AppController;
class QWidget;

// The product form's one-time tour: a moment after the form first shows, unless this
// installation has been through it, it points at the form's automatic-registration button (the
// widget keyed `kChaveBotao`) and says what that registration does. Its end, by a tap or by
// the operator leaving the form, is stored in the settings, so it never shows again.
class ProdutoCadastroTour : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kChaveBotao = "Btn cadastro automatico produto";
    static constexpr int kAtrasoMs = 200;

    ProdutoCadastroTour(QWidget* pagina, AppController& app);

    // Shows the tour now when it is due and its button is on the form; answers whether it did.
    bool mostrar();
    // The operator leaves the form: a tour still open ends as seen.
    void aoSair();
    TourGuiadoOverlay* overlay() const { return overlay_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void marcarVisto();

    QWidget* pagina_;
    AppController& app_;
    bool agendado_ = false;
    QPointer<TourGuiadoOverlay> overlay_;
};
