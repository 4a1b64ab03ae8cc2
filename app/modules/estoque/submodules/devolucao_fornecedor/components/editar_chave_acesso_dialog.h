#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"

class QWidget;

// "Informações da NF-e de origem": the access key of the NF-e the goods came with (44 digits;
// "COLAR" keeps only the digits of what the clipboard holds) and the item's number in it. Both
// fields start empty at every opening.
class EditarChaveAcessoDialog {
public:
    static QCoro::Task<std::optional<ChaveAcessoItemNFe>> show(QWidget* context);
    // What "COLAR" puts in the field: the digits of the text, at most 44.
    static QString colado(const QString& texto);
};
