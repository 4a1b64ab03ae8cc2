#pragma once

class Batch;

// The electronic transaction behind a sale payment (card on a terminal, digital-account
// PIX, a charge typed in from a terminal that is not integrated).
class VendaFormaPagamentoTransacaoRepositoryLocal {
public:
    static void create(Batch& batch);
};
