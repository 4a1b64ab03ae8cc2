#pragma once

#include <QFrame>
#include <functional>

class QToolButton;

// The panel under the pending list while documents are selected, "Itens selecionados": archive
// (or restore), consult and transmit the selection. Archiving is offered only for a selection
// that is all archived or all not archived.
class NotasFiscaisSelecionadasOpcoesWidget : public QFrame {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void()> arquivarDesarquivar;
        std::function<void()> consultar;
        std::function<void()> transmitir;
    };

    explicit NotasFiscaisSelecionadasOpcoesWidget(Acoes acoes, QWidget* parent = nullptr);

    void refresh(bool temNaoArquivados, bool temArquivados);
    QToolButton* arquivar() const { return arquivar_; }

private:
    QToolButton* arquivar_;
};
