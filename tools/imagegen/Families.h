#pragma once

#include "ImageSet.h"

namespace imagegen {

// One entry point per family of pictures; each adds its pictures under their resource names.
void addCardFaces(ImageSet& set);
void addCardBacks(ImageSet& set);
void addSuitSymbols(ImageSet& set);
// The title screen's four runners, "Runner1" to "Runner4".
void addRunners(ImageSet& set);
// The menu clock's and statistics panel's face, digits and icons.
void addMenuClockPictures(ImageSet& set);
// The sex icons of the world top-ten rows.
void addResultsPictures(ImageSet& set);
void addBoards(ImageSet& set);
void addBidBars(ImageSet& set);
void addStars(ImageSet& set);
// The account window's picture frame, stand-in pictures, state stars and profile icons.
void addAccountPictures(ImageSet& set);
// The flags of the club's country lists that are plain shapes, "Flag" + the country's code.
void addFlagPictures(ImageSet& set);
void addHands(ImageSet& set);
void addFrames(ImageSet& set);
void addDeckPile(ImageSet& set);
void addTimers(ImageSet& set);
void addFelt(ImageSet& set);
// The plain felt of a recorded game; addFelt adds it.
void addRecordingFelt(ImageSet& set);
void addTitles(ImageSet& set);
void addMenuPictures(ImageSet& set);
// The menu screen's animations, candelabra, link icons, medals, straps and radio pictures.
void addMenuScreenPictures(ImageSet& set);
void addIcons(ImageSet& set);
void addButtonEdges(ImageSet& set);
void addCursors(ImageSet& set);

// The end-of-game and top ten windows' pictures; after the menu clock's (they use its coin).
void addEndGamePictures(ImageSet& set);
// The dialog designs' built-in pictures.
void addDialogPictures(ImageSet& set);
// The welcome window's animated padlock "GPw".
void addWelcomeAnimation(ImageSet& set);
// The menu's news and chat sirens, the chat window's new-message mark and send image.
void addChatPictures(ImageSet& set);
// The graphics pack's pictures of the dialog designs.
void addDialogPackPictures(ImageSet& set);

// The graphics pack's pictures, drawn on their own for "QelCGraph1.dll".
void addGraphicsPack(ImageSet& set);

// A sheet of every face and back, for people to look at; not a resource.
QImage contactSheet(const ImageSet& set);

} // namespace imagegen
