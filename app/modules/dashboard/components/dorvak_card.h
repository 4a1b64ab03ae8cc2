#pragma once

#include <QFrame>
#include <memory>

class AppController;
class DorvakCardController;
class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

// The tax-data service's card on the home screen, shown while the integration is on: "Carregando...",
// the error with "Ver detalhes", or the service's word on the products with "Conferir", which
// opens the service's page in the browser (only an absolute https link; any other is refused
// and shown as an error). Switching the integration on starts its polling, off stops it; the
// card leaving the screen stops it too.
class DorvakCard : public QFrame {
    Q_OBJECT
public:
    DorvakCard(std::shared_ptr<DorvakCardController> controller, AppController& app, QWidget* parent = nullptr);
    ~DorvakCard() override;

    QToolButton* conferir() const { return conferir_; }

private:
    void refresh();
    void abrirFenmar();

    std::shared_ptr<DorvakCardController> controller_;
    AppController& app_;
    QStackedWidget* icone_;
    QLabel* imagem_;
    QLabel* titulo_;
    QLabel* mensagem_;
    QToolButton* detalhes_;
    QToolButton* conferir_;
    QWidget* reserva_;
};
