#pragma once

#include <QPointer>
#include <QStackedWidget>

class QVariantAnimation;

// A stack of pages of which a change slides horizontally on an eased curve: the page left
// stays on screen while the new one comes in over it from its side (from the right going
// forward, from the left going back).
class PaginasDeslizantes : public QStackedWidget {
    Q_OBJECT
public:
    explicit PaginasDeslizantes(int duracaoMs, QWidget* parent = nullptr);

    // Shows the page `indice`, sliding to it from the page shown; a change during a slide starts
    // from the page then arriving.
    void deslizarPara(int indice);
    // The slide between the pages; a test moves it to its end at once.
    QVariantAnimation* deslize() const { return deslize_; }

private:
    // The pages' places `progresso` (0 to 1) of the way through the slide.
    void posicionar(double progresso);

    QVariantAnimation* deslize_;
    QPointer<QWidget> saindo_;
};
