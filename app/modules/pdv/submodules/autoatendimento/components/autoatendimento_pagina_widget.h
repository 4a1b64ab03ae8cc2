#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class AppBarWidget;
class ButtonWidget;
class QLabel;
class QVBoxLayout;

// The frame of the kiosk's pages, made for a touch screen: an optional app bar, then a centred
// column that scrolls, at least as tall as the screen below the bar, 16 in from the sides, its
// pieces 15 apart. A titled page shows its title in the bar while the window stands upright,
// and as a heading above the controls while it lies wide.
class AutoatendimentoPaginaWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAlturaAppBar = 56;
    static constexpr int kLarguraBotao = 320;
    static constexpr int kAlturaBotao = 90;
    static constexpr int kEspaco = 15;

    // `comAppBar` false: no bar at all (the order-done page); an empty title leaves the bar
    // and the heading without text (the start screen); `podeVoltar` false leaves the bar
    // without its back arrow.
    explicit AutoatendimentoPaginaWidget(const QString& titulo, bool comAppBar = true, bool podeVoltar = true,
                                         QWidget* parent = nullptr);

    // The column the page fills, top to bottom, centred.
    QVBoxLayout* conteudo() const { return conteudo_; }
    // A large primary button of the kiosk, added to the column.
    ButtonWidget* adicionarBotao(const QString& texto, const QString& key, std::function<void()> acao);
    static ButtonWidget* botao(const QString& texto, const QString& key, std::function<void()> acao);
    // A centred text of `pixels` size and `peso` weight, added to the column.
    QLabel* adicionarTexto(const QString& texto, int pixels, int peso, const QString& key = QString());
    static QLabel* texto(const QString& texto, int pixels, int peso, const QString& key = QString());

    // A tap anywhere but on a button runs `acao` (the start screen and the order-done page).
    void setAoTocar(std::function<void()> acao) { aoTocar_ = std::move(acao); }

    bool paisagem() const { return paisagem_; }
    AppBarWidget* appBar() const { return appBarRetrato_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void aplicarOrientacao();

    QString titulo_;
    AppBarWidget* appBarRetrato_ = nullptr;
    AppBarWidget* appBarPaisagem_ = nullptr;
    QLabel* titulo_paisagem_ = nullptr;
    QWidget* coluna_;
    QVBoxLayout* conteudo_;
    bool paisagem_ = false;
    std::function<void()> aoTocar_;
};
