#pragma once

#include <QCoroTask>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"

class DevolucaoFornecedorItemStore;
class QWidget;

// "Vincular item da NF-e de entrada": which of the invoice's lines of the same product a return
// line came from; the line tapped, none when dismissed.
class SelecionarItemNotaEntradaDialog {
public:
    static QCoro::Task<std::optional<EntradaItemDto>> show(QWidget* context, std::shared_ptr<DevolucaoFornecedorItemStore> item,
                                                          QList<EntradaItemDto> candidatos);
};
