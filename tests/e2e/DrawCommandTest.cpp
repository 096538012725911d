// End-to-end tests of the Draw commands; written with the commands.
