#pragma once

// The two ways an installation without a company gets one; each opens its screen above the
// welcome page and returns when the operator leaves it.
class ApresentacaoAplicativoController {
public:
    void contaExistente();
    void restaurarBackup();
};
