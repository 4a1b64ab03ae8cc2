#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

// One stop of a guided tour: the widget it points at and what it says about it.
struct TourGuiadoAlvo {
    QString identificacao;
    QPointer<QWidget> alvo;
    QString titulo;
    QString texto;
};

// A guided tour over a page: the page darkened but for a circle around the current stop's
// widget, with the stop's title and text in white under it. A tap anywhere, on the widget or
// on the dark, goes on to the next stop; after the last, or on `terminar`, the tour closes and
// `aoTerminar` runs, once, when the tour showed a stop: one without stops, or whose widgets all
// went away before it showed, was never seen and closes without it.
class TourGuiadoOverlay : public QWidget {
    Q_OBJECT
public:
    TourGuiadoOverlay(QWidget* pagina, QList<TourGuiadoAlvo> alvos, std::function<void()> aoTerminar);

    void terminar();
    bool terminado() const { return terminado_; }
    int indice() const { return indice_; }
    // Where the current stop's circle lies, in the overlay's coordinates.
    QRect circulo() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarParada();

    QList<TourGuiadoAlvo> alvos_;
    std::function<void()> aoTerminar_;
    int indice_ = 0;
    bool terminado_ = false;
    bool mostrouParada_ = false;
    QLabel* titulo_;
    QLabel* texto_;
};
