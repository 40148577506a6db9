/*
 * Collects the figures of a run: counts per species become points on growing curves, deaths go
 * into counters, and timings are summed and written into a log line. addLiveSpecies also sets the
 * number alive, which saveSimulationRutinesTimings prints, so a step's counts must be recorded
 * before its timings if the line is to show that step. The two curve lists share one appending
 * helper, and the destructor frees the curves of both.
 */
#include "ecosystem/simulation/statistics/entitiesstatistics.h"

namespace ecosystem {
namespace statistics {

namespace {

// Appends one point per entry to the first curves, creating curves as needed;
// x is the number of points the curve held before.
void dodajTocke(std::vector<vilgo::Krivulja*>& grafi, const std::vector<int>& stevilaRastlin)
{
    // Entry i feeds curve i, so a species has to keep its index between calls. A species added
    // late starts at x = 0, not at the current step, and a shorter list leaves the later curves as
    // they are.
    while (grafi.size() < stevilaRastlin.size())
        grafi.push_back(new vilgo::Krivulja());
    for (size_t i = 0; i < stevilaRastlin.size(); ++i) {
        std::vector<vilgo::Tocka2D>& tocke = grafi[i]->kontrolneTocke;
        // With two points already held, a count of 7 becomes the point (2, 7).
        tocke.push_back(vilgo::Tocka2D(static_cast<double>(tocke.size()), stevilaRastlin[i]));
    }
}

void izbrisi(std::vector<vilgo::Krivulja*>& grafi)
{
    for (vilgo::Krivulja* k : grafi)
        delete k;
    grafi.clear();
}

} // namespace

CEntitiesStatistics::CEntitiesStatistics()
    : stTrenutnoZivih(0), umrliZaradiDominiranosti(0), umrliOstalo(0), umrliSkupaj(0),
      sumRenderTime(0), sumSimmTime(0)
{
}

CEntitiesStatistics::~CEntitiesStatistics()
{
    izbrisi(grafiStevilaRastlin);
    izbrisi(grafiStevilaUpodobljenihRastlin);
}

void CEntitiesStatistics::setStTrenutnoZivih(int n)
{
    stTrenutnoZivih = n;
}

void CEntitiesStatistics::dodajSmrtZaradiDominiranosti()
{
    ++umrliZaradiDominiranosti;
    // Raised together with the counter of the cause, so that the total stays the sum of the two
    // causes.
    ++umrliSkupaj;
}

void CEntitiesStatistics::dodajSmrtOstalo()
{
    ++umrliOstalo;
    ++umrliSkupaj;
}

void CEntitiesStatistics::addLiveSpecies(const std::vector<int>& stevilaRastlin)
{
    dodajTocke(grafiStevilaRastlin, stevilaRastlin);
    int vsota = 0;
    for (int n : stevilaRastlin)
        vsota += n;
    // Overrides what setStTrenutnoZivih stored; an empty list gives 0.
    stTrenutnoZivih = vsota;
}

void CEntitiesStatistics::addRenderedSpecies(const std::vector<int>& stevilaRastlin)
{
    dodajTocke(grafiStevilaUpodobljenihRastlin, stevilaRastlin);
}

std::vector<vilgo::Krivulja*>* CEntitiesStatistics::getGrafiStevilaRastlin()
{
    // This is the member itself, not a copy: the caller sees curves added later, and the pointer
    // ends with this object.
    return &grafiStevilaRastlin;
}

std::vector<vilgo::Krivulja*>* CEntitiesStatistics::getGrafiStevilaUpodobljenihRastlin()
{
    return &grafiStevilaUpodobljenihRastlin;
}

void CEntitiesStatistics::saveSimulationRutinesTimings(int stepNr, int casOstalo, int casDodajal,
                                                       int casZrastel, int casPobijal,
                                                       int casPobijanjaDominiranihRastlin)
{
    sumRenderTime += casOstalo;
    // The time for dominated plants is printed below but not added to this sum.
    sumSimmTime += casDodajal + casZrastel + casPobijal;

    using std::to_string;
    // Replaces the line of the previous call; the two sums in it already include this step.
    logText = "@" + to_string(stepNr) + ":" + " time(render_all)=" + to_string(sumRenderTime)
        + " time(simm_all)=" + to_string(sumSimmTime) + " || " + " time(render)="
        + to_string(casOstalo) + " time(dodaj)=" + to_string(casDodajal) + " time(zrasti)="
        + to_string(casZrastel) + " time(pobij)=" + to_string(casPobijal)
        + " time(pobij_dominir)=" + to_string(casPobijanjaDominiranihRastlin) + " || "
        + " nrPlants=" + to_string(stTrenutnoZivih);
}

std::string CEntitiesStatistics::getLogText() const
{
    return logText;
}

} // namespace statistics
} // namespace ecosystem
