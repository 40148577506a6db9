#ifndef ECOSYSTEM_STATISTICS_ENTITIESSTATISTICS_H
#define ECOSYSTEM_STATISTICS_ENTITIESSTATISTICS_H

#include "vilgo/krivulja.h"

#include <string>
#include <vector>

namespace ecosystem {
namespace statistics {

// What the ecosystem did: per species a curve of living counts (one point
// per recorded step) and of drawn counts (one point per drawn frame), the
// number alive, death counters, timing sums and the last step's log line.
class CEntitiesStatistics
{
public:
    CEntitiesStatistics();
    ~CEntitiesStatistics();

    // The curves are owned; a copy would delete them twice.
    CEntitiesStatistics(const CEntitiesStatistics&) = delete;
    CEntitiesStatistics& operator=(const CEntitiesStatistics&) = delete;

    void setStTrenutnoZivih(int stTrenutnoZivih);
    void dodajSmrtZaradiDominiranosti();
    void dodajSmrtOstalo();

    void addLiveSpecies(const std::vector<int>& stevilaRastlin);
    void addRenderedSpecies(const std::vector<int>& stevilaRastlin);

    std::vector<vilgo::Krivulja*>* getGrafiStevilaRastlin();
    std::vector<vilgo::Krivulja*>* getGrafiStevilaUpodobljenihRastlin();

    void saveSimulationRutinesTimings(int stepNr, int casOstalo, int casDodajal, int casZrastel,
                                      int casPobijal, int casPobijanjaDominiranihRastlin);
    std::string getLogText() const;

    int stTrenutnoZivih;
    int umrliZaradiDominiranosti;
    int umrliOstalo;
    int umrliSkupaj;
    std::vector<vilgo::Krivulja*> grafiStevilaRastlin;
    std::vector<vilgo::Krivulja*> grafiStevilaUpodobljenihRastlin;
    int sumRenderTime;
    int sumSimmTime;
    std::string logText;
};

} // namespace statistics
} // namespace ecosystem

#endif
