#pragma once

#include <QToolButton>
#include <functional>

class QMenu;

// The round "Exportar relatório" button of the report screens: it opens, upward, the choices
// "Exportar para PDF" and "Exportar para CSV", each running its action.
class ExportarButtonWidget : public QToolButton {
    Q_OBJECT
public:
    ExportarButtonWidget(std::function<void()> exportarPdf, std::function<void()> exportarCsv, QWidget* parent = nullptr);

    // The choices, open or not (tests trigger them).
    QMenu* opcoes() const { return opcoes_; }
    // Opens the choices above the button, without waiting for one.
    void abrirOpcoes();

private:
    QMenu* opcoes_;
};
