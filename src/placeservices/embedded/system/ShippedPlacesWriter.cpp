#include "placeservices/embedded/system/ShippedPlacesWriter.hpp"

#include <filesystem>

#include "core/Files.hpp"
#include "placeservices/embedded/GazetteerTable.hpp"
#include "placeservices/embedded/ShippedPlaces.hpp"
#include "placeservices/embedded/ZoneReferencePoints.hpp"
#include "placeservices/embedded/system/FoldingTableMaker.hpp"
#include "placeservices/embedded/system/GeonamesReader.hpp"
#include "placeservices/embedded/system/SystemZonePoints.hpp"

namespace nocturo {

Result<std::vector<std::string>> writeShippedPlaces(const std::string& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) return Error{"cannot make " + directory + ": " + ec.message()};
  std::vector<std::string> written;
  std::vector<GazetteerPlace> places = readGeonames();
  if (places.empty()) return Error{"libgeonames has no places"};
  std::vector<Gazetteer::TranslatedName> translated = readGeonamesTranslations(places);
  const Gazetteer gazetteer(std::move(places), std::move(translated));
  // The stamp is kept for what it tells a reader of the file; the browser does not check it.
  const std::string table = Files::join(directory, kShippedGazetteerFile);
  if (auto ok = writeGazetteerTable(gazetteer, geonamesSource().value_or(GazetteerSource{}), table); !ok)
    return Error{ok.error()};
  written.push_back(table);
  const std::string folding = Files::join(directory, kShippedFoldingFile);
  if (auto ok = Files::writeAtomically(folding, writeFoldingTable(makeFoldingTable())); !ok) return Error{ok.error()};
  written.push_back(folding);
  for (const char* name : kZoneTableFiles) {
    auto text = Files::readText(Files::join(kSystemZoneinfoDirectory, name), 1 << 20);
    if (!text) return Error{text.error()};
    const std::string path = Files::join(directory, name);
    if (auto ok = Files::writeAtomically(path, *text); !ok) return Error{ok.error()};
    written.push_back(path);
  }
  return written;
}

}  // namespace nocturo
