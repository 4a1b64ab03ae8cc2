#pragma once

#include <QFrame>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>

class DashboardCardItemController;
class QLabel;
class QStackedWidget;
class QToolButton;

// The frame every summary card of the home screen uses: a white rounded card, its title (and an
// icon at its right), then, by its controller's state, a spinner, the "Erro ao buscar dados"
// button (which shows the failure) or the amounts with their lines under them. Amounts read
// "R$ •••••" while values are hidden; the lines under them stay. A tap anywhere runs `aoTocar`
// (a second one within 400 ms is ignored).
class DashboardCardItem : public QFrame {
    Q_OBJECT
public:
    struct Conteudo {
        double valor = 0;
        std::optional<double> segundoValor;
        QString subtitulo;
        QString segundoSubtitulo;
    };
    struct Opcoes {
        QString key;
        QString titulo;
        std::optional<QPixmap> icone;
        // Whether a second amount is shown: it widens the card.
        bool comSegundoValor = false;
        // Read again whenever the controller changes.
        std::function<Conteudo()> conteudo;
        std::function<void()> aoTocar;
    };
    static constexpr int kLargura = 220;
    static constexpr int kLarguraComSegundoValor = 280;
    static constexpr int kAlturaMinima = 98;
    static constexpr const char* kMascara = "R$ •••••";

    DashboardCardItem(std::shared_ptr<DashboardCardItemController> controller, Opcoes opcoes, QWidget* parent = nullptr);

    void setValoresOcultos(bool ocultos);
    int larguraNatural() const { return opcoes_.comSegundoValor ? kLarguraComSegundoValor : kLargura; }
    // The amounts as shown, main then second (tests).
    QString valorMostrado() const;
    QString segundoValorMostrado() const;
    QString subtituloMostrado() const;

    void refresh();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The amounts and lines are cut to the new width.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<DashboardCardItemController> controller_;
    Opcoes opcoes_;
    bool ocultos_ = false;
    QStackedWidget* estado_;
    QToolButton* erro_;
    QLabel* valor_;
    QLabel* subtitulo_;
    QLabel* segundoValor_ = nullptr;
    QLabel* segundoSubtitulo_ = nullptr;
};
