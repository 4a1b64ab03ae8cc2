#pragma once

class Batch;

// The self-service kiosk settings; no row until the first save.
class ConfigAutoatendimentoRepositoryLocal {
public:
    static void create(Batch& batch);
};
