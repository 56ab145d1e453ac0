/*
 * Lays the band out from left to right: each label is fitted to its text and returns its right
 * end, from which the next item is placed. The show methods fill in the values later without
 * moving anything.
 */
#include "Game/Setup/SetupHeader.h"

namespace zorvanek {

SetupHeader::SetupHeader()
{
    add<Quad>(tenths(10, setup::CONTENT_TOP), BLACK, setup::BAND_ALPHA);
    const TextStyle value = questrial(20);
    const TextStyle heading = value.colored(setup::HEADING_COLOR);
    const double margin = 0.2 * wTenPercent;
    const double nameColumn = 7.2 * wTenPercent;

    double x = addLabel(margin, "Game Setup", questrial(40));
    x = addLabel(x + margin, "Players:", heading);
    for (Ref<PlayerIndicator>& indicator : _indicators) {
        indicator = add<PlayerIndicator>();
        // The picture is centred on its origin, so half a width is added here; the step of 1.1
        // widths below leaves a small gap.
        indicator->setPosition({x + indicator->width() / 2, hTenPercent * setup::CONTENT_TOP / 2});
        x += 1.1 * indicator->width();
    }
    _mapSize = addField(addLabel(x + margin, "Map Size:", heading), nameColumn, "", value);
    _mapName = addField(addLabel(nameColumn, "Map Name:", heading), stageWidth - margin / 2, "", value);
}

void SetupHeader::showSeats(const std::vector<SetupSeat>& seats)
{
    // The list holds only taken slots, so the counter of a removed seat has to be emptied first.
    for (const Ref<PlayerIndicator>& indicator : _indicators)
        indicator->changeColor(Team::None);
    for (const SetupSeat& seat : seats)
        _indicators.at(seat.slot)->changeColor(seat.team);
}

TextField& SetupHeader::addField(double left, double right, std::string text, const TextStyle& style)
{
    return place<TextField>({left, 0}, Point(right - left, hTenPercent * setup::CONTENT_TOP), std::move(text),
                            style.with(HAlign::Left).with(Overflow::OneLine));
}

double SetupHeader::addLabel(double left, std::string text, const TextStyle& style)
{
    TextField& label = addField(left, stageWidth, std::move(text), style);
    // The field first reaches to the stage's edge, so the text is measured with room to spare, and
    // is then narrowed to fit.
    label.setWidth(label.textBounds().right() + scaled(8));
    return label.bounds().right();
}

}  // namespace zorvanek
